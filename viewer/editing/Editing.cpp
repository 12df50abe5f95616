// Editing stations, genres, countries and favourites; database upkeep.
// Not implemented yet: each handler is bound and does nothing.
#include "uMain.h"

void TfrmMain::actAddStationExecute() {}

void TfrmMain::actEditStationExecute() {}

void TfrmMain::actEditStationUpdate() {}

void TfrmMain::actDeleteStationExecute() {}

void TfrmMain::actDeleteStationUpdate() {}

void TfrmMain::actAddCategoryExecute() {}

void TfrmMain::actEditCategoryExecute() {}

void TfrmMain::actEditCategoryUpdate() {}

void TfrmMain::actDeleteCategoryExecute() {}

void TfrmMain::actDeleteCategoryUpdate() {}

void TfrmMain::actFavoriteExecute() {}

void TfrmMain::actFavoriteUpdate() {}

void TfrmMain::actDeleteFavoriteExecute() {}

void TfrmMain::actDeleteFavoriteUpdate() {}

void TfrmMain::Deleteduplicaterecords1Click() {}

void TfrmMain::Deletestations1Click() {}
