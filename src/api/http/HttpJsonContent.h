#pragma once

#include <QByteArray>
#include <QString>

namespace Kelvane::Api::Http {

// The body of a POST to the league service: fixed JSON text, sent as UTF-8.
class HttpJsonContent
{
public:
    // Throws std::invalid_argument for a null text; the transport catches it.
    explicit HttpJsonContent(const QString &jsonString);

    [[nodiscard]] static QByteArray ContentType();
    [[nodiscard]] const QString &Text() const { return m_jsonString; }
    [[nodiscard]] const QByteArray &Bytes() const { return m_bytes; }
    // Length in bytes of the UTF-8 text, as sent in Content-Length.
    [[nodiscard]] qint64 Length() const { return m_bytes.size(); }

private:
    QString m_jsonString;
    QByteArray m_bytes;
};

} // namespace Kelvane::Api::Http
