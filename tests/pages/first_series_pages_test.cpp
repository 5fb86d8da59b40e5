#include "generation_tab_fixture.h"
