#pragma once

#include "client/model/BaseDataModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

namespace Kelvane::Platform {
class DisplayRequest;
}

namespace Kelvane::Client::Helpers {

// What every management page does on its own: on arrival it builds its sport's view model, only
// from a record of its sport's class, and keeps the display on while it is shown; on leaving it
// destroys the view model and lets the display dim again.
class GameManagePageFrame : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::BaseDataModel *ViewModel READ ViewModel NOTIFY ViewModelChanged)

public:
    // Builds the view model around a record the page accepts.
    using Builder = std::function<Model::BaseDataModel *(QObject *record, QObject *parent)>;

    // recordClass: the record's C++ class name as its meta-object spells it; subclasses count.
    GameManagePageFrame(QString recordClass, Builder builder, QObject *parent = nullptr);
    ~GameManagePageFrame() override;

    [[nodiscard]] Model::BaseDataModel *ViewModel() const { return m_viewModel; }
    [[nodiscard]] Platform::DisplayRequest *DisplayRequest() const { return m_displayRequest; }

    Q_INVOKABLE void OnNavigatedTo(const QVariant &parameter);
    Q_INVOKABLE void OnNavigatedFrom();

Q_SIGNALS:
    void ViewModelChanged();

private:
    QString m_recordClass;
    Builder m_builder;
    QPointer<Model::BaseDataModel> m_viewModel;
    Platform::DisplayRequest *m_displayRequest = nullptr;
    bool m_shown = false;
};

} // namespace Kelvane::Client::Helpers
