/*
 * Three optional inputs are combined into one flag, which is worked out again on each write and
 * signalled only when it changes.
 */
#include "client/triggers/MultiAndStateTrigger.h"

#include "client/triggers/TriggerInput.h"

namespace Kelvane::Client::Triggers {

MultiAndStateTrigger::MultiAndStateTrigger(QObject *parent)
    : QObject(parent)
{
}

QVariant MultiAndStateTrigger::Is() const { return TriggerInput::To(m_Is); }
QVariant MultiAndStateTrigger::And() const { return TriggerInput::To(m_And); }
QVariant MultiAndStateTrigger::AndAlso() const { return TriggerInput::To(m_AndAlso); }

void MultiAndStateTrigger::SetIs(const QVariant &value)
{
    m_Is = TriggerInput::From(value);
    UpdateTrigger();
}

void MultiAndStateTrigger::SetAnd(const QVariant &value)
{
    m_And = TriggerInput::From(value);
    UpdateTrigger();
}

void MultiAndStateTrigger::SetAndAlso(const QVariant &value)
{
    m_AndAlso = TriggerInput::From(value);
    UpdateTrigger();
}

void MultiAndStateTrigger::UpdateTrigger()
{
    // An unset input counts as true here, the reverse of AndStateTrigger. With Is true, And false
    // and AndAlso unset the result is false; once And turns true it is true.
    const bool active = m_Is.value_or(true) && m_And.value_or(true) && m_AndAlso.value_or(true);
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT IsActiveChanged();
}

} // namespace Kelvane::Client::Triggers
