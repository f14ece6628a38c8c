/*
 * Ties a board's view model to one QML window. The constructor loads the page around it, an
 * accepted close schedules the window's deletion, and the destructor stops the view model before
 * Qt deletes it as a child.
 */
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"

#include "client/viewmodels/scoreboard/BaseScoreboardViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::ViewModels::Scoreboard {

ScoreboardWindow::ScoreboardWindow(QQmlEngine *engine, const QUrl &page, BaseScoreboardViewModel *viewModel)
    : QQuickView(engine, nullptr)
    , m_viewModel(viewModel)
{
    m_viewModel->setParent(this);
    QQmlEngine::setObjectOwnership(m_viewModel, QQmlEngine::CppOwnership);
    setMinimumSize(QSize(MinimumWidth, MinimumHeight));
    resize(QSize(1280, 720));
    setResizeMode(QQuickView::SizeRootObjectToView);
    // Has to precede setSource: initial properties are applied while the root object is created,
    // and the page requires viewModel at that moment.
    setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(m_viewModel)}});
    setSource(page);
    m_viewModel->SetWindow(this);
}

bool ScoreboardWindow::event(QEvent *event)
{
    const bool handled = QQuickView::event(event);
    // A closed board is gone: nobody opens the same window again.
    if (event->type() == QEvent::Close && event->isAccepted())
        deleteLater();
    return handled;
}

ScoreboardWindow::~ScoreboardWindow()
{
    m_viewModel->Destroy();
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
