import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Games/Cricket"
import "../../Controls/InGame/Flow"

// The cricket management page (cricket and cyber cricket): the flow of balls, overs and innings,
// each team's over, over runs, outs or wickets and runs list, and one set of buttons for both
// teams; the scores and figures in framed info blocks. No board.
GameManagePage {
    id: page
    objectName: "CricketGameManageView"
    required property CricketGameManageViewModel viewModel
    vm: viewModel

    statusText: viewModel.GameStatusText ?? ""
    hasScoreboard: false
    // The overs' runs are in each team's runs list, not on a score-history line.
    showScoreHistory: false

    flowButtons: [
        FlowButton { key: "StartGame"; text: Texts.Get("Cricket", "StartGame"); command: page.viewModel.StartGameCommand },
        FlowButton { key: "Resume"; text: Texts.Get("Cricket", "ResumeGame"); command: page.viewModel.ResumeCommand },
        FlowButton { key: "StartOver"; text: Texts.Get("Cricket", "StartOver"); command: page.viewModel.StartOverCommand },
        FlowButton { key: "CompleteOver"; text: Texts.Get("Cricket", "CompleteOver"); command: page.viewModel.CompleteOverCommand },
        FlowButton { key: "CompleteInning"; text: Texts.Get("Cricket", "CompleteInning"); command: page.viewModel.CompleteInningCommand }
    ]
    flowRules: [
        FlowRule { name: "WaitingForStartGameControlsState"; when: page.viewModel.IsStartGameAvailable; show: ["StartGame"] },
        FlowRule { name: "TimeoutGameControlsState"; when: page.viewModel.IsResumeAvailable; show: ["Resume"] },
        FlowRule { name: "OverCompleteGameControlsState"; when: page.viewModel.IsStartOverAvailable; show: ["StartOver"] },
        FlowRule { name: "WaitingForBallGameControlsState"; when: page.viewModel.IsCompleteOverAvailable; show: ["CompleteOver", "CompleteInning"] },
        FlowRule { name: "PlayingGameControlsState"; when: true }
    ]

    // One figure of the game in its frame; a score in a larger one.
    component Info: GameInfoBlock {
        font.pixelSize: Theme.fontSize
    }
    // As wide as the other pages' score boxes, whatever the number.
    component Score: GameInfoBlock {
        implicitWidth: Math.max(130, implicitContentWidth + leftPadding + rightPadding)
        font.pixelSize: 72
        font.bold: true
    }

    leftScore: Score {
        objectName: "LeftPlayerScore"
        gameInfo: page.viewModel.LeftPlayerScore ?? ""
    }
    rightScore: Score {
        objectName: "RightPlayerScore"
        gameInfo: page.viewModel.RightPlayerScore ?? ""
    }

    // One team: whether it bowls, its over, its runs of the over while it bats, its outs or
    // wickets and its runs list.
    component Side: Column {
        id: column
        required property bool isLeft
        readonly property string side: isLeft ? "Left" : "Right"
        Layout.fillWidth: true
        spacing: 4
        // Plain rows: the serve mark, the over's runs, outs or wickets and the runs list come and go
        // with the answers.
        Rectangle {
            objectName: column.side + "PlayerServeCircle"
            anchors.left: column.isLeft ? parent.left : undefined
            anchors.right: column.isLeft ? undefined : parent.right
            visible: column.isLeft ? page.viewModel.IsLeftPlayerServe : page.viewModel.IsRightPlayerServe
            implicitWidth: 16
            implicitHeight: 16
            radius: 8
            color: "#FFC107"
        }
        Info {
            objectName: column.side + "OverNumberBlock"
            anchors.left: column.isLeft ? parent.left : undefined
            anchors.right: column.isLeft ? undefined : parent.right
            gameInfo: Texts.Format(Texts.Get("Cricket", "Status_Over"), column.isLeft ? page.viewModel.LeftPlayerOverNumber : page.viewModel.RightPlayerOverNumber)
        }
        Info {
            objectName: column.side + "OverScoreBlock"
            anchors.left: column.isLeft ? parent.left : undefined
            anchors.right: column.isLeft ? undefined : parent.right
            visible: column.isLeft ? page.viewModel.IsLeftPlayerEarningPoints : page.viewModel.IsRightPlayerEarningPoint
            gameInfo: String(column.isLeft ? page.viewModel.LeftPlayerOverPoints : page.viewModel.RightPlayerOverPoints)
        }
        Info {
            objectName: column.side + "OutBlock"
            anchors.left: column.isLeft ? parent.left : undefined
            anchors.right: column.isLeft ? undefined : parent.right
            visible: !page.viewModel.UseWicket
            gameInfo: Texts.Format(Texts.Get("Cricket", "Info_Out"), column.isLeft ? page.viewModel.LeftPlayerOutCount : page.viewModel.RightPlayerOutCount)
        }
        Info {
            objectName: column.side + "BrokenWicketsBlock"
            anchors.left: column.isLeft ? parent.left : undefined
            anchors.right: column.isLeft ? undefined : parent.right
            visible: page.viewModel.UseWicket
            gameInfo: Texts.Format(Texts.Get("Cricket", "Info_Wicket"), column.isLeft ? page.viewModel.LeftPlayerWicketCount : page.viewModel.RightPlayerWicketCount)
        }
        CricketRunsPanel {
            objectName: column.side + "RunsHistoryBlock"
            anchors.left: column.isLeft ? parent.left : undefined
            anchors.right: column.isLeft ? undefined : parent.right
            isTitleVisible: true
            visible: column.isLeft ? page.viewModel.IsLeftRunsScoreVisible : page.viewModel.IsRightRunsScoreVisible
            results: column.isLeft ? page.viewModel.LeftRunResults : page.viewModel.RightRunResults
        }
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }

    bothSides: [
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.margin
            Info {
                objectName: "BallNumberBlock"
                gameInfo: Texts.Format(Texts.Get("Cricket", "Status_Ball"), page.game?.Ball ?? 0)
            }
            Info {
                objectName: "BallScoreBlock"
                gameInfo: page.viewModel.BallScore ?? ""
            }
        },
        CricketGameControlsSet {
            objectName: "PlayersGameControls"
            Layout.fillWidth: true
            controlsState: page.viewModel.ControlsState
            leftTeamState: page.viewModel.LeftTeamControlsState
            rightTeamState: page.viewModel.RightTeamControlsState
            leftTeam: page.viewModel.LeftPlayer
            rightTeam: page.viewModel.RightPlayer
            pointsTeam: page.viewModel.EarningPointPlayer
            useWicket: page.viewModel.UseWicket
            // Followed, so that a configuration that arrives late switches out and wicket.
            ruleSet: page.viewModel.RuleSet
            isButtonsEnabled: page.viewModel.IsButtonsEnabled
            serveCommand: page.viewModel.ServeCommand
            rethrowCommand: page.viewModel.RethrowCommand
            timeoutCommand: page.viewModel.TimeoutCommand
            completeBallCommand: page.viewModel.CompleteBallCommand
            wicketCommand: page.viewModel.WicketCommand
            outCommand: page.viewModel.OutCommand
            pointCommands: [page.viewModel.ZeroPointCommand, page.viewModel.OnePointCommand, page.viewModel.TwoPointCommand,
                            page.viewModel.ThreePointCommand, page.viewModel.FourPointCommand, page.viewModel.FivePointCommand,
                            page.viewModel.SixPointCommand, page.viewModel.SevenPointCommand, page.viewModel.EightPointCommand,
                            page.viewModel.NinePointCommand]
        }
    ]
}
