// The painter reaching past the layout headers: the layer test must name this include.
#include "shell/application.h"
