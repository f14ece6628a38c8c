import QtQuick
import "../Tennis" as Tennis

// The tie-break tennis board, TennisPro look: the tennis halves in their tie-break look (a gold
// outline, a gold game score and gold set cells made for two-digit numbers).
Tennis.TennisProScoreboardFullView {
    objectName: "TennisTieBreakProScoreboardFullView"
    isTieBreak: true
}
