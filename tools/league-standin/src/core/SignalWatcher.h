#pragma once

#include <QObject>

class QSocketNotifier;

namespace Standin {

// Turns SIGINT and SIGTERM into a Qt signal on the main thread (a self-pipe: the handler only writes a byte).
class SignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SignalWatcher(QObject *parent = nullptr);
    ~SignalWatcher() override;

    [[nodiscard]] bool isWatching() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void stopRequested(int signalNumber);

private:
    void readSignal();
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace Standin
