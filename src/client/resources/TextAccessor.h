#pragma once

#include "client/resources/StringService.h"

#include <QObject>
#include <QString>

// One text file's accessor class: KELVANE_TEXT_FILE names the file once, then each KELVANE_TEXT
// line is one key. A key is a static function named after it (for code) and a constant property
// of the same name (for bindings and for walking the keys through the meta-object).
#define KELVANE_TEXT_FILE(FileLiteral)                                                             \
public:                                                                                            \
    [[nodiscard]] static QString FileName() { return QStringLiteral(FileLiteral); }                \
                                                                                                   \
private:

#define KELVANE_TEXT(Key)                                                                          \
    Q_PROPERTY(QString Key READ Key CONSTANT)                                                      \
public:                                                                                            \
    [[nodiscard]] static QString Key()                                                             \
    {                                                                                              \
        return ::Kelvane::Client::Services::StringService::Text(FileName(), QStringLiteral(#Key)); \
    }                                                                                              \
                                                                                                   \
private:
