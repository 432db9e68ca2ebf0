#include "core/TEV64vmqxcommA1.h"
