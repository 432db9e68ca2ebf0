#include "platform/rtl/errors.h"
