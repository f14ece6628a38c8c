#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources {

// Texts of the "Error" file, by key, in the current interface language.
class Error : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Error")
    KELVANE_TEXT(AuthFailed)
    KELVANE_TEXT(Champ_AddTeamFailed)
    KELVANE_TEXT(Champ_CreateFailed)
    KELVANE_TEXT(Champ_DeleteFailed)
    KELVANE_TEXT(Champ_LoadFailed)
    KELVANE_TEXT(Champ_LoadListFailed)
    KELVANE_TEXT(Champ_RemoveTeamFailed)
    KELVANE_TEXT(Champ_UpdateFailed)
    KELVANE_TEXT(FetchGameInfoFailed)
    KELVANE_TEXT(GameAnswerMissing)
    KELVANE_TEXT(FetchGamesListFailed)
    KELVANE_TEXT(FetchUserInfoFailed)
    KELVANE_TEXT(GameComplete)
    KELVANE_TEXT(GameCreationFailed)
    KELVANE_TEXT(GameDeleteFailed)
    KELVANE_TEXT(GameNotSelected)
    KELVANE_TEXT(GameSelectionFailed)
    KELVANE_TEXT(GameUnavailable)
    KELVANE_TEXT(GameUpdateFailed)
    KELVANE_TEXT(ImpossibleValueOnCreate)
    KELVANE_TEXT(SomeFieldsEmpty)
    KELVANE_TEXT(Teams_CreateFailed)
    KELVANE_TEXT(Teams_DeleteFailed)
    KELVANE_TEXT(Teams_LoadFailed)
    KELVANE_TEXT(Teams_LoadListFailed)
    KELVANE_TEXT(Teams_UpdateFailed)
    KELVANE_TEXT(Unauthorized)
    KELVANE_TEXT(UnhandledError)
    KELVANE_TEXT(UnknownError)
};

} // namespace Kelvane::Client::Resources
