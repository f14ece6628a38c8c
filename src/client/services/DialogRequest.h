#pragma once

#include "client/model/data/League.h"
#include "client/model/data/Team.h"

#include <QList>
#include <QObject>
#include <QString>


namespace Kelvane::Client::Helpers {

// One modal dialog while it is shown: its texts, the values the operator edits, and how it closed.
// The window's dialog host shows the current request and calls Close; the service awaits Closed.
class DialogRequest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kind DialogKind READ DialogKind CONSTANT)
    Q_PROPERTY(QString Title READ Title CONSTANT)
    Q_PROPERTY(QString Content READ Content CONSTANT)
    Q_PROPERTY(QString Header READ Header CONSTANT)
    Q_PROPERTY(QString PrimaryButtonText READ PrimaryButtonText CONSTANT)
    Q_PROPERTY(QString SecondaryButtonText READ SecondaryButtonText CONSTANT)
    Q_PROPERTY(QString CloseButtonText READ CloseButtonText CONSTANT)
    Q_PROPERTY(QString TextValue READ TextValue WRITE SetTextValue NOTIFY TextValueChanged)
    Q_PROPERTY(bool CanBeEmpty READ CanBeEmpty WRITE SetCanBeEmpty NOTIFY CanBeEmptyChanged)
    Q_PROPERTY(bool IsPrimaryButtonEnabled READ IsPrimaryButtonEnabled NOTIFY PrimaryButtonEnabledChanged)
    Q_PROPERTY(QString MinutesValue READ MinutesValue WRITE SetMinutesValue NOTIFY MinutesValueChanged)
    Q_PROPERTY(QString SecondsValue READ SecondsValue WRITE SetSecondsValue NOTIFY SecondsValueChanged)
    // The time editor's refusal of a time outside the period; empty while the time fits.
    Q_PROPERTY(QString TimeError READ TimeError NOTIFY TimeErrorChanged)
    Q_PROPERTY(QString Color READ Color WRITE SetColor NOTIFY ColorChanged)
    Q_PROPERTY(bool IsOpen READ IsOpen NOTIFY Closed)
    // The team and league dialogs: the copy the operator edits.
    Q_PROPERTY(Kelvane::Client::Model::Data::Team *Team READ Team CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::League *League READ League CONSTANT)
    Q_PROPERTY(bool CanSelectSport READ CanSelectSport CONSTANT)
    Q_PROPERTY(QList<QObject *> AvailableSport READ AvailableSport CONSTANT)
    // The team's sport as a row of AvailableSport, -1 for none; choosing a row sets it at once.
    Q_PROPERTY(int SelectedSportIndex READ SelectedSportIndex WRITE SelectSport NOTIFY SelectedSportIndexChanged)
    Q_PROPERTY(QString ShortNamePlaceholder READ ShortNamePlaceholder NOTIFY ShortNamePlaceholderChanged)

public:
    enum class Kind {
        Message,
        Text,
        TimeEditor,
        Color,
        TeamDetails,
        LeagueDetails,
    };
    Q_ENUM(Kind)

    // As the toolkit's content dialog: only Primary confirms.
    enum class Result {
        None = 0,
        Primary = 1,
        Secondary = 2,
    };
    Q_ENUM(Result)

    struct Texts
    {
        QString Title;
        QString Content;
        QString Header;
        QString PrimaryButtonText;
        QString SecondaryButtonText;
        QString CloseButtonText;
    };

    DialogRequest(Kind kind, Texts texts, QObject *parent = nullptr);
    ~DialogRequest() override;

    [[nodiscard]] Kind DialogKind() const { return m_kind; }
    [[nodiscard]] QString Title() const { return m_texts.Title; }
    [[nodiscard]] QString Content() const { return m_texts.Content; }
    [[nodiscard]] QString Header() const { return m_texts.Header; }
    [[nodiscard]] QString PrimaryButtonText() const { return m_texts.PrimaryButtonText; }
    [[nodiscard]] QString SecondaryButtonText() const { return m_texts.SecondaryButtonText; }
    [[nodiscard]] QString CloseButtonText() const { return m_texts.CloseButtonText; }

    [[nodiscard]] QString TextValue() const { return m_TextValue; }
    void SetTextValue(const QString &value);
    [[nodiscard]] bool CanBeEmpty() const { return m_CanBeEmpty; }
    void SetCanBeEmpty(bool value);
    [[nodiscard]] bool IsPrimaryButtonEnabled() const;

    [[nodiscard]] QString MinutesValue() const { return m_MinutesValue; }
    void SetMinutesValue(const QString &value);
    [[nodiscard]] QString SecondsValue() const { return m_SecondsValue; }
    void SetSecondsValue(const QString &value);
    // The longest time the time editor takes, in seconds; below 0 any time.
    [[nodiscard]] int MaxSeconds() const { return m_MaxSeconds; }
    void SetMaxSeconds(int seconds);
    [[nodiscard]] QString TimeError() const;

    [[nodiscard]] QString Color() const { return m_Color; }
    void SetColor(const QString &value);

    // The record the team or league dialog edits; the request owns it. Set once, before it is shown.
    [[nodiscard]] Model::Data::Team *Team() const { return m_Team; }
    void SetTeam(Model::Data::Team *team);
    [[nodiscard]] Model::Data::League *League() const { return m_League; }
    void SetLeague(Model::Data::League *league);
    [[nodiscard]] bool CanSelectSport() const { return m_CanSelectSport; }
    void SetCanSelectSport(bool value) { m_CanSelectSport = value; }
    [[nodiscard]] static QList<QObject *> AvailableSport();
    [[nodiscard]] int SelectedSportIndex() const;
    // A row outside AvailableSport is ignored.
    void SelectSport(int index);
    // The short-name box's hint: its own text until a name is typed, then the name (what an empty
    // short name will become).
    [[nodiscard]] QString ShortNamePlaceholder() const;

    [[nodiscard]] bool IsOpen() const { return !m_closed; }
    [[nodiscard]] Result DialogResult() const { return m_result; }

    // Ends the dialog once; later calls are ignored. A Primary close of a dialog whose primary
    // button is disabled counts as None. A confirmed team with a blank short name takes its name.
    Q_INVOKABLE void Close(Kelvane::Client::Helpers::DialogRequest::Result result);

    // True when the flag allows empty texts, else when the text has a character that is not white space.
    [[nodiscard]] Q_INVOKABLE static bool ValidateText(const QString &text, bool canBeEmpty);
    // Input filters of the time editor's boxes, on the whole proposed text.
    [[nodiscard]] Q_INVOKABLE static bool IsMinutesTextAllowed(const QString &text);
    [[nodiscard]] Q_INVOKABLE static bool IsSecondsTextAllowed(const QString &text);

Q_SIGNALS:
    void TextValueChanged();
    void CanBeEmptyChanged();
    void MinutesValueChanged();
    void SecondsValueChanged();
    void TimeErrorChanged();
    void ColorChanged();
    void PrimaryButtonEnabledChanged();
    void ShortNamePlaceholderChanged();
    void SelectedSportIndexChanged();
    void Closed(Kelvane::Client::Helpers::DialogRequest::Result result);

private:
    Kind m_kind;
    Texts m_texts;
    QString m_TextValue;
    bool m_CanBeEmpty = true;
    QString m_MinutesValue = QStringLiteral("0");
    QString m_SecondsValue = QStringLiteral("0");
    int m_MaxSeconds = -1;
    QString m_Color = QStringLiteral("#FFF000");
    Model::Data::Team *m_Team = nullptr;
    Model::Data::League *m_League = nullptr;
    bool m_CanSelectSport = true;
    // A name or sport has been changed since the dialog opened; the name alone.
    bool m_detailsEdited = false;
    bool m_nameEdited = false;
    bool m_closed = false;
    Result m_result = Result::None;
};

} // namespace Kelvane::Client::Helpers
