// Playing, stopping and moving between channels; volume and full screen.
// Not implemented yet: each handler is bound and does nothing.
#include "uMain.h"

void TfrmMain::actPlayExecute() {}

void TfrmMain::actPlayUpdate() {}

void TfrmMain::actStopExecute() {}

void TfrmMain::actStopUpdate() {}

void TfrmMain::tvStationsClick() {}

void TfrmMain::tvStationsDblClick() {}

void TfrmMain::Button5Click() {}

void TfrmMain::Button6Click() {}

void TfrmMain::Button3Click() {}

void TfrmMain::btnVolumeClick() {}

void TfrmMain::btnFullScreenClick() {}

void TfrmMain::trbVolume1Change() {}
