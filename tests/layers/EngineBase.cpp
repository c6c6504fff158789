// The engine's base sees itself and nothing of the scene above it.
#include "engine/base/Geometry.h"
#ifdef UPWARD
#include "engine/scene/Node.h"
#endif
