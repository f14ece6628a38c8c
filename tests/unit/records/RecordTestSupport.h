/*
 * Gives record tests a log of announced names and typed data from fixture files. A NameLog listens
 * from its construction on, and Take empties it, so each step of a test sees just its own names.
 */
#pragma once

#include "api/datacontract/APIResponse.h"
#include "api/json/JsonCodec.h"
#include "client/model/data/Game.h"

#include <QFile>
#include <QObject>
#include <QStringList>
#include <QtTest>

#include <optional>

namespace RecordTest {

// The names a record announces, in order, with "Updated" for its end-of-refresh signal.
class NameLog : public QObject
{
public:
    // Passing this as the context ends both connections when the log is destroyed, even if the
    // record lives on.
    explicit NameLog(Kelvane::Client::Model::Data::Game *record)
    {
        connect(record, &Kelvane::Client::Model::BaseDataModel::PropertyChanged, this,
                [this](const QString &name) { m_Names.append(name); });
        connect(record, &Kelvane::Client::Model::Data::Game::Updated, this,
                [this] { m_Names.append(QStringLiteral("Updated")); });
    }

    QStringList Take() { return std::exchange(m_Names, {}); }

private:
    QStringList m_Names;
};

// The Data of a fixture answer of the service.
template <class Contract> std::optional<Contract> ReadFixture(const QString &name)
{
    QFile file(QStringLiteral(KELVANE_FIXTURES_DIR "/api/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A missing file, unreadable JSON and an answer without Data all end in nullopt.
    const auto answer = Kelvane::Api::Json::ReadBytes<Kelvane::Api::DataContract::APIResponse<Contract>>(file.readAll());
    if (!answer || !answer->Data)
        return std::nullopt;
    return answer->Data;
}

} // namespace RecordTest
