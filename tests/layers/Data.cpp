// The models see the connection, the tables and the engine's headless parts, and not the shell that shows them.
#include "app/data/login/MainPlayer.h"
#include "app/net/Net.h"
#include "db/CardTables.h"
#include "engine/io/Files.h"
#ifdef FORBIDDEN
#include "app/shell/GameScene.h"
#endif
