// The local server shares the tables and the wire format with the client, and sees none of the client's models.
#include "db/CardTables.h"
#include "devserver/Player.h"
#include "wire/Frame.h"
#ifdef FORBIDDEN
#include "app/data/login/MainPlayer.h"
#endif
