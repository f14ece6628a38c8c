#pragma once

// Every board and look, over a live game of the league stand-in's seed of its sport, for the tests
// of the boards in a real window: the page type the management pages open, the game, the picture's
// name, the blocks that must be read and the blocks that stand centred under another.

#include <QList>
#include <QString>
#include <QStringList>

struct BoardRow
{
    const char *tag;
    QString board;
    int game;
    QString picture;
    // "scope/name" where a name recurs on the board; "name?" for a block that the board shows only
    // in some states of the game (checked when shown).
    QStringList blocks;
    // "lower>upper": the lower block's centre stands under the upper one's, where both are shown.
    QStringList under;
};

inline QList<BoardRow> BoardRows()
{
    const QStringList frame{"LeftNameBlock", "RightNameBlock", "LeftScoreBlock", "RightScoreBlock", "GameStatusBlock"};
    // The sets so far and the status line wait for the first serve.
    const QStringList sets{"LeftNameBlock", "RightNameBlock", "LeftScoreBlock", "RightScoreBlock",
                           "LeftMatchScoreBlock?", "RightMatchScoreBlock?", "GameStatusBlock?"};
    // The table tennis board hides every score until the match starts.
    const QStringList tableTennis{"LeftNameBlock", "RightNameBlock", "LeftScoreBlock?", "RightScoreBlock?",
                                  "LeftMatchScoreBlock?", "RightMatchScoreBlock?", "GameStatusBlock?"};
    const QStringList tennisPro{"TeamHomeDetails/TeamNameBlock", "TeamAwayDetails/TeamNameBlock",
                                "TeamHomeDetails/GameScoreBlock", "TeamAwayDetails/GameScoreBlock"};
    const QStringList scores{"LeftScoreBlock>LeftNameBlock", "RightScoreBlock>RightNameBlock"};
    const QStringList fouls = scores + QStringList{"LeftFoulsValueBlock>LeftNameBlock", "RightFoulsValueBlock>RightNameBlock"};
    const QStringList setsWon = scores + QStringList{"LeftMatchScoreBlock>LeftNameBlock", "RightMatchScoreBlock>RightNameBlock"};
    return {
        {"hockey", "HockeyScoreboardView", 102, "hockey-board", frame, fouls},
        {"futsal", "FutsalScoreboardView", 115, "futsal-board", frame, fouls},
        {"penalty", "PenaltyScoreboardView", 120, "penalty-board", frame, scores},
        {"basketball scaled", "Basketball.ScaledScoreboardView", 103, "basketball-board-scaled", frame, fouls},
        {"basketball full HD", "Basketball.FullHDScoreboardView", 103, "basketball-board-fullhd", frame, fouls},
        {"volleyball scaled", "Volleyball.ScaledScoreboardView", 107, "volleyball-board-scaled", sets, setsWon},
        {"volleyball full HD", "Volleyball.FullHDScoreboardView", 107, "volleyball-board-fullhd", sets, setsWon},
        {"volleyball colourful", "Volleyball.ColorfulScoreboardView", 107, "volleyball-board-colorful", sets, setsWon},
        {"badminton", "Badminton.BadmintonScoreboardView", 116, "badminton-board", sets, setsWon},
        {"table tennis", "TableTennis.TableTennisScoreboardFullView", 112, "tabletennis-board", tableTennis, setsWon},
        {"tennis TennisPro", "Tennis.TennisProScoreboardFullView", 104, "tennis-board-tennispro", tennisPro, {}},
        {"tennis team colours", "Tennis.TeamColorsScoreboardFullView", 104, "tennis-board-teamcolors", sets, setsWon},
        {"tie-break TennisPro", "TennisTieBreak.TennisProScoreboardFullView", 105, "tennis-board-tiebreak-tennispro",
         tennisPro, {}},
        {"tie-break team colours", "TennisTieBreak.TeamColorsScoreboardFullView", 105,
         "tennis-board-tiebreak-teamcolors", sets, setsWon},
        {"darts", "DartsScoreboardView", 117, "darts-board",
         {"LeftNameBlock", "RightNameBlock", "LeftScoreBlock", "RightScoreBlock"},
         scores + QStringList{"LeftColorBar>LeftNameBlock", "RightColorBar>RightNameBlock"}},
    };
}
