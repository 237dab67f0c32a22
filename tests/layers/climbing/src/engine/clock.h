#pragma once
// The engine reaching up into the shell: the layer test must name this include.
#include "shell/application.h"
