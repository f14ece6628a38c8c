#include "client/services/DialogRequest.h"

#include <algorithm>

namespace Kelvane::Client::Helpers {

DialogRequest::DialogRequest(Kind kind, Texts texts, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_texts(std::move(texts))
{
}

DialogRequest::~DialogRequest() = default;

void DialogRequest::SetTextValue(const QString &value)
{
    if (value == m_TextValue)
        return;
    m_TextValue = value;
    Q_EMIT TextValueChanged();
}

bool DialogRequest::IsPrimaryButtonEnabled() const
{
    return m_kind != Kind::Text || ValidateText(m_TextValue, m_CanBeEmpty);
}

void DialogRequest::SetMinutesValue(const QString &value)
{
    if (value == m_MinutesValue)
        return;
    m_MinutesValue = value;
    Q_EMIT MinutesValueChanged();
}

void DialogRequest::SetSecondsValue(const QString &value)
{
    if (value == m_SecondsValue)
        return;
    m_SecondsValue = value;
    Q_EMIT SecondsValueChanged();
}

void DialogRequest::SetColor(const QString &value)
{
    if (value == m_Color)
        return;
    m_Color = value;
    Q_EMIT ColorChanged();
}

void DialogRequest::Close(Result result)
{
    if (m_closed)
        return;
    if (result == Result::Primary && (m_texts.PrimaryButtonText.isEmpty() || !IsPrimaryButtonEnabled()))
        result = Result::None;
    m_closed = true;
    m_result = result;
    Q_EMIT Closed(result);
}

bool DialogRequest::ValidateText(const QString &text, bool canBeEmpty)
{
    if (canBeEmpty)
        return true;
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

namespace {
bool AllDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

bool DialogRequest::IsMinutesTextAllowed(const QString &text)
{
    return text.size() <= 4 && AllDigits(text);
}

bool DialogRequest::IsSecondsTextAllowed(const QString &text)
{
    if (!AllDigits(text))
        return false;
    if (text.isEmpty())
        return true;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    return ok && value <= 59;
}

} // namespace Kelvane::Client::Helpers
