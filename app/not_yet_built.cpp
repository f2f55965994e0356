// Stand-ins for routines whose subsystems are not built yet. Each goes away when its real
// definition arrives.
#include <string>

#include "app/settings.h"
#include "banner/banner.h"
#include "discovery/discovery.h"
#include "discovery/local_address.h"
#include "selection/selection_dialog.h"
#include "storepicker/select_dir.h"
#include "transfer/receiver.h"
#include "transfer/sender.h"

