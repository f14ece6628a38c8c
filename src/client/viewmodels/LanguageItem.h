/*
 * Holds a language's number, code and display name, fixed at construction, which is why QML can
 * read them as constant properties.
 */
#pragma once

#include "client/enums/Enums.h"

#include <QObject>
#include <QString>

namespace Kelvane::Client::Entities {

// One interface language offered on the sign-in page.
class LanguageItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ID READ IDValue CONSTANT)
    Q_PROPERTY(QString Code READ Code CONSTANT)
    Q_PROPERTY(QString Name READ Name CONSTANT)

public:
    // The name arrives as finished text and does not follow a later change of language, so new
    // items are needed for new wording.
    LanguageItem(Enums::Language id, QString code, QString name, QObject *parent = nullptr)
        : QObject(parent)
        , m_ID(id)
        , m_Code(std::move(code))
        , m_Name(std::move(name))
    {
    }

    [[nodiscard]] Enums::Language ID() const { return m_ID; }
    [[nodiscard]] int IDValue() const { return static_cast<int>(m_ID); }
    [[nodiscard]] QString Code() const { return m_Code; }
    [[nodiscard]] QString Name() const { return m_Name; }

private:
    Enums::Language m_ID;
    QString m_Code;
    QString m_Name;
};

} // namespace Kelvane::Client::Entities
