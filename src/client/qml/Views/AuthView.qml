import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// The sign-in page, the first page of every run. Its view model is built once per page.
Page {
    id: page
    objectName: "AuthView"
    property var navigationParameter
    readonly property AuthViewModel viewModel: AuthViewModel {}

    Component.onCompleted: viewModel.OnNavigatedTo()
    StackView.onRemoved: viewModel.Destroy()
    // The operator types at once: the keyboard starts in the login box.
    StackView.onActivated: loginBox.forceActiveFocus()

    function signIn() {
        // The login box writes back on focus loss; the press must not lose what was just typed.
        viewModel.Login = loginBox.text
        viewModel.Pass = passwordBox.text
        viewModel.LoginCommand.Execute(undefined)
    }

    background: Rectangle { color: Theme.panelColor }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, Theme.formWidth + 2 * Theme.margin)
        height: form.implicitHeight + 2 * Theme.margin
        radius: 12
        color: Theme.cardColor

        ColumnLayout {
            id: form
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.spacing
            // Enter signs in from either box, from "Remember me" and from the button.
            Keys.onReturnPressed: page.signIn()
            Keys.onEnterPressed: page.signIn()

            Label {
                objectName: "appName"
                text: Texts.App("AuthForm_AppName")
                textFormat: Text.PlainText
                font.pixelSize: Theme.titleFontSize + 8
                font.bold: true
                Layout.alignment: Qt.AlignHCenter
            }

            RowLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true
                Label {
                    text: Texts.App("AppLanguage")
                    textFormat: Text.PlainText
                }
                ComboBox {
                    id: languageBox
                    objectName: "languageBox"
                    Layout.fillWidth: true
                    implicitHeight: Theme.controlHeight
                    model: page.viewModel.AvailableLanguages
                    textRole: "Name"
                    currentIndex: page.viewModel.AvailableLanguages.indexOf(page.viewModel.Language)
                    onActivated: index => page.viewModel.Language = page.viewModel.AvailableLanguages[index]
                }
            }

            TextField {
                id: loginBox
                objectName: "loginBox"
                Layout.fillWidth: true
                implicitHeight: Theme.controlHeight
                placeholderText: Texts.App("AuthForm_LoginPlaceholder")
                text: page.viewModel.Login
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onEditingFinished: page.viewModel.Login = text
            }

            TextField {
                id: passwordBox
                objectName: "passwordBox"
                Layout.fillWidth: true
                implicitHeight: Theme.controlHeight
                placeholderText: Texts.App("AuthForm_PasswordPlaceholder")
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                text: page.viewModel.Pass
                onTextEdited: page.viewModel.Pass = text
            }

            Label {
                objectName: "errorText"
                Layout.fillWidth: true
                visible: text.length > 0
                text: page.viewModel.ErrorText
                textFormat: Text.PlainText
                color: Theme.errorColor
                wrapMode: Text.Wrap
            }

            CheckBox {
                id: rememberBox
                objectName: "rememberBox"
                text: Texts.App("AuthForm_RememberPassword")
                checked: page.viewModel.IsRemember
                onToggled: page.viewModel.IsRemember = checked
            }

            Button {
                objectName: "loginButton"
                Layout.fillWidth: true
                implicitHeight: Theme.controlHeight + 8
                text: Texts.App("AuthForm_Login")
                highlighted: true
                // Until the league answers, the sign-in under way shows here and takes no second press.
                enabled: !page.viewModel.IsSigningIn
                onClicked: page.signIn()

                BusyIndicator {
                    objectName: "signInBusy"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height - 8
                    width: height
                    running: page.viewModel.IsSigningIn
                    visible: running
                }
            }
        }
    }
}
