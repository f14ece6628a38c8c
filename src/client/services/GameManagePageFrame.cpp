/*
 * Ties a view model and a display request to the time a page is shown. Arrival builds the model
 * through the given builder and asks for the display; leaving undoes both. The m_shown flag pairs
 * the two, so a second arrival, or the destructor, first ends the earlier showing.
 */
#include "client/services/GameManagePageFrame.h"

#include "platform/keepawake/DisplayRequest.h"

namespace Kelvane::Client::Helpers {

GameManagePageFrame::GameManagePageFrame(QString recordClass, Builder builder, QObject *parent)
    : QObject(parent)
    , m_recordClass(std::move(recordClass))
    , m_builder(std::move(builder))
{
}

GameManagePageFrame::~GameManagePageFrame()
{
    // A page torn down while shown still ends what its arrival started.
    if (m_shown)
        OnNavigatedFrom();
}

void GameManagePageFrame::OnNavigatedTo(const QVariant &parameter)
{
    if (m_shown)
        OnNavigatedFrom();
    // A parameter that holds no QObject pointer gives null: the page then gets no view model, yet
    // the display request still goes ahead.
    QObject *record = parameter.metaType().flags().testFlag(QMetaType::PointerToQObject) ? parameter.value<QObject *>()
                                                                                          : nullptr;
    if (record && m_builder && record->inherits(m_recordClass.toLatin1().constData())) {
        m_viewModel = m_builder(record, this);
        Q_EMIT ViewModelChanged();
    }
    if (!m_displayRequest)
        m_displayRequest = new Platform::DisplayRequest(this);
    m_displayRequest->RequestActive();
    m_shown = true;
}

void GameManagePageFrame::OnNavigatedFrom()
{
    if (!m_shown)
        return;
    m_shown = false;
    if (m_viewModel) {
        // A destroyed view model is never used again: the next arrival builds a new one.
        Model::BaseDataModel *viewModel = m_viewModel;
        // Cleared before Destroy and the signal, so whoever reads ViewModel during either gets
        // null.
        m_viewModel = nullptr;
        viewModel->Destroy();
        Q_EMIT ViewModelChanged();
        viewModel->deleteLater();
    }
    if (m_displayRequest)
        m_displayRequest->RequestRelease();
}

} // namespace Kelvane::Client::Helpers
