// The engine's base sees itself and nothing of the scene above it.
#include "engine/base/Geometry.h"
#ifdef FORBIDDEN
#include "engine/scene/Node.h"
#endif
