// A screen reads its model's views. A model's header that handed it a wire class would not compile here.
#include "app/data/manor/Manor.h"
#include "app/screens/manor/ManorScene.h"
#ifdef FORBIDDEN
#include "proto/manor.pb.h"
#endif
