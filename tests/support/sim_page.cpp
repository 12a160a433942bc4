#include "support/sim_page.h"
