/*
 * Each write to an input stores it as an optional flag and works out the result again, signalling
 * only when that result flips.
 */
#include "client/triggers/AndStateTrigger.h"

#include "client/triggers/TriggerInput.h"

namespace Kelvane::Client::Triggers {

AndStateTrigger::AndStateTrigger(QObject *parent)
    : QObject(parent)
{
}

QVariant AndStateTrigger::Is() const { return TriggerInput::To(m_Is); }
QVariant AndStateTrigger::And() const { return TriggerInput::To(m_And); }

void AndStateTrigger::SetIs(const QVariant &value)
{
    m_Is = TriggerInput::From(value);
    UpdateTrigger();
}

void AndStateTrigger::SetAnd(const QVariant &value)
{
    m_And = TriggerInput::From(value);
    UpdateTrigger();
}

void AndStateTrigger::UpdateTrigger()
{
    const bool active = m_Is.value_or(false) && m_And.value_or(false);
    // With Is true and And unset the result stays false and nothing is emitted; setting And to
    // true then emits once.
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT IsActiveChanged();
}

} // namespace Kelvane::Client::Triggers
