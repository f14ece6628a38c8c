#pragma once

#include <QQuickView>
#include <QUrl>

class QQmlEngine;

namespace Kelvane::Client::ViewModels::Scoreboard {

class BaseScoreboardViewModel;

// A board's own top-level window: movable to another screen, at least 640x480, holding its view
// model. Closing it destroys the view model with the window, so the board stops following.
class ScoreboardWindow : public QQuickView
{
    Q_OBJECT

public:
    static constexpr int MinimumWidth = 640;
    static constexpr int MinimumHeight = 480;

    // page: the board page, a QML item with a required property `viewModel`. The window takes
    // the view model over; the caller shows it.
    ScoreboardWindow(QQmlEngine *engine, const QUrl &page, BaseScoreboardViewModel *viewModel);
    ~ScoreboardWindow() override;

    [[nodiscard]] BaseScoreboardViewModel *ViewModel() const { return m_viewModel; }

protected:
    bool event(QEvent *event) override;

private:
    BaseScoreboardViewModel *m_viewModel = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
