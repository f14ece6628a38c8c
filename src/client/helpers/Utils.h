#pragma once

#include "client/entities/NamedOption.h"
#include "client/helpers/UI.h"
#include "client/resources/App.h"

#include <QColor>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace Kelvane::Client::Helpers {

// Suggestion lists of the pickers and colour texts.
class Utils
{
public:
    // The items whose name contains the typed text (case-insensitive under "ru-RU"; every item
    // when the text is empty), without the items to leave out, as options titled by `title` (or
    // by the name), ordered by title. Never empty: with nothing to offer, one option titled with
    // the not-found text (the "Suggest_NotFound" text when that is empty) and holding no value.
    template <class T>
    [[nodiscard]] static QList<Entities::NamedOption<T>> FindSuggestedItems(
        const QList<T> &items, const QString &text, const std::type_identity_t<std::function<QString(const T &)>> &name,
        const std::type_identity_t<std::function<QString(const T &)>> &title, const QString &notFoundText,
        const std::type_identity_t<QList<T>> &leaveOut = {})
    {
        const QString notFound = notFoundText.isEmpty() ? Resources::App::Suggest_NotFound() : notFoundText;
        if (items.isEmpty() || !name)
            return BuildNotFoundSuggestedItems<T>(notFound);
        const QLocale &culture = UI::Culture();
        const QString typed = culture.toLower(text);
        QList<Entities::NamedOption<T>> options;
        for (const T &item : items) {
            if (leaveOut.contains(item))
                continue;
            const QString itemName = name(item);
            if (!typed.isEmpty() && !culture.toLower(itemName).contains(typed))
                continue;
            QString itemTitle = title ? title(item) : QString();
            if (itemTitle.isNull())
                itemTitle = itemName;
            options.append(Entities::NamedOption<T>(item, itemTitle));
        }
        if (options.isEmpty())
            return BuildNotFoundSuggestedItems<T>(notFound);
        std::stable_sort(options.begin(), options.end(), [](const auto &a, const auto &b) {
            return QString::localeAwareCompare(a.Title(), b.Title()) < 0;
        });
        return options;
    }

    template <class T>
    [[nodiscard]] static QList<Entities::NamedOption<T>> BuildNotFoundSuggestedItems(const QString &notFoundText)
    {
        return {Entities::NamedOption<T>(T{}, notFoundText.isNull() ? QStringLiteral("") : notFoundText)};
    }

    // The colour of a colour text; transparent for anything that is not one.
    [[nodiscard]] static QColor StringToColor(const QString &colorHex);
};

} // namespace Kelvane::Client::Helpers
