#pragma once

#include <QObject>
#include <QString>

#include <chrono>

namespace Kelvane::Platform {
class DispatcherTimer;
}

namespace Kelvane::Client::Entities {

// A message that times itself out: once started, every second lowers TimeLeft and Progress (the
// percentage of the lifetime left) until nothing is left.
class LifetimeMessage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Message READ Message CONSTANT)
    Q_PROPERTY(int Progress READ Progress NOTIFY ProgressChanged)

public:
    LifetimeMessage(const QString &message, std::chrono::seconds lifetime, QObject *parent = nullptr);

    [[nodiscard]] QString Message() const { return m_Message; }
    [[nodiscard]] std::chrono::seconds Lifetime() const { return m_Lifetime; }
    // Zero until started; raises nothing.
    [[nodiscard]] std::chrono::seconds TimeLeft() const { return m_TimeLeft; }
    [[nodiscard]] int Progress() const { return m_Progress; }
    [[nodiscard]] bool IsRunning() const;

    void StartLifetime();

Q_SIGNALS:
    void ProgressChanged();

private:
    void OnTick();

    QString m_Message;
    std::chrono::seconds m_Lifetime;
    std::chrono::seconds m_TimeLeft{0};
    int m_Progress = 100;
    Platform::DispatcherTimer *m_timer = nullptr;
};

} // namespace Kelvane::Client::Entities
