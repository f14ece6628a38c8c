#pragma once

#include <QObject>
#include <QVariant>

#include <optional>

namespace Kelvane::Client::Triggers {

// A visual state's condition that holds while both inputs are true; an unset input counts as false.
// QML: State { when: trigger.IsActive }.
class AndStateTrigger : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant Is READ Is WRITE SetIs)
    Q_PROPERTY(QVariant And READ And WRITE SetAnd)
    Q_PROPERTY(bool IsActive READ IsActive NOTIFY IsActiveChanged)

public:
    explicit AndStateTrigger(QObject *parent = nullptr);

    [[nodiscard]] QVariant Is() const;
    void SetIs(const QVariant &value);
    [[nodiscard]] QVariant And() const;
    void SetAnd(const QVariant &value);
    [[nodiscard]] bool IsActive() const { return m_active; }

    void UpdateTrigger();

Q_SIGNALS:
    void IsActiveChanged();

private:
    std::optional<bool> m_Is;
    std::optional<bool> m_And;
    bool m_active = false;
};

} // namespace Kelvane::Client::Triggers
