#pragma once

#include <QColor>
#include <QObject>

namespace Kelvane::Client::Helpers {

// One size scale for the whole window: large type and touch-sized controls for use at a venue,
// the same in both languages.
class Theme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int fontSize MEMBER fontSize CONSTANT)
    Q_PROPERTY(int titleFontSize MEMBER titleFontSize CONSTANT)
    Q_PROPERTY(int smallFontSize MEMBER smallFontSize CONSTANT)
    Q_PROPERTY(int controlHeight MEMBER controlHeight CONSTANT)
    Q_PROPERTY(int spacing MEMBER spacing CONSTANT)
    Q_PROPERTY(int margin MEMBER margin CONSTANT)
    Q_PROPERTY(int formWidth MEMBER formWidth CONSTANT)
    Q_PROPERTY(int compactBelowHeight MEMBER compactBelowHeight CONSTANT)
    Q_PROPERTY(QColor errorColor MEMBER errorColor CONSTANT)
    Q_PROPERTY(QColor panelColor MEMBER panelColor CONSTANT)
    Q_PROPERTY(QColor cardColor MEMBER cardColor CONSTANT)
    Q_PROPERTY(QColor mutedTextColor MEMBER mutedTextColor CONSTANT)

public:
    explicit Theme(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    int fontSize = 20;
    int titleFontSize = 32;
    int smallFontSize = 16;
    int controlHeight = 56;
    int spacing = 16;
    int margin = 24;
    int formWidth = 480;
    // A window lower than this is of the usual operator's heights (1280x800 and below): the game
    // pages draw their rows compact, so that every control of both sides shows without scrolling.
    int compactBelowHeight = 1000;
    QColor errorColor{0xFF, 0x8A, 0x80};
    QColor panelColor{0x26, 0x32, 0x38};
    QColor cardColor{0x37, 0x47, 0x4F};
    QColor mutedTextColor{0xB0, 0xBE, 0xC5};
};

} // namespace Kelvane::Client::Helpers
