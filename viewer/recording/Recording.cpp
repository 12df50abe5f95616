// Recording the playing channel, its settings and the scheduler.
// Not implemented yet: each handler is bound and does nothing.
#include "uMain.h"

void TfrmMain::StationsMenuPopup() {}

void TfrmMain::RecordNow1Click() {}

void TfrmMain::StopRecording1Click() {}

void TfrmMain::btnRecordShowClick() {}

void TfrmMain::ConfigureSettings1Click() {}

void TfrmMain::RecordScheduler1Click() {}
