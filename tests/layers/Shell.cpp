// The shell reads the models' views; the wire classes that the models read are not there to include.
#include "app/data/login/MainPlayer.h"
#include "app/shell/GameScene.h"
#ifdef FORBIDDEN
#include "proto/login.pb.h"
#endif
