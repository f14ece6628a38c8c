#pragma once

#include <QObject>
#include <QVariant>

#include <optional>

namespace Kelvane::Client::Triggers {

// A visual state's condition over up to three inputs: active while every input is true or unset,
// so a trigger with two inputs bound acts on those two.
class MultiAndStateTrigger : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant Is READ Is WRITE SetIs)
    Q_PROPERTY(QVariant And READ And WRITE SetAnd)
    Q_PROPERTY(QVariant AndAlso READ AndAlso WRITE SetAndAlso)
    Q_PROPERTY(bool IsActive READ IsActive NOTIFY IsActiveChanged)

public:
    explicit MultiAndStateTrigger(QObject *parent = nullptr);

    [[nodiscard]] QVariant Is() const;
    void SetIs(const QVariant &value);
    [[nodiscard]] QVariant And() const;
    void SetAnd(const QVariant &value);
    [[nodiscard]] QVariant AndAlso() const;
    void SetAndAlso(const QVariant &value);
    [[nodiscard]] bool IsActive() const { return m_active; }

    void UpdateTrigger();

Q_SIGNALS:
    void IsActiveChanged();

private:
    std::optional<bool> m_Is;
    std::optional<bool> m_And;
    std::optional<bool> m_AndAlso;
    bool m_active = false;
};

} // namespace Kelvane::Client::Triggers
