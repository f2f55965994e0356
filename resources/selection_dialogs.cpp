// Dialog templates 102 (selection), 109 (file browser) and 126 (store directory picker).
#include "resources/catalog.h"

namespace resources {

std::vector<win::DialogTemplate> SelectionDialogTemplates() { return {}; }

}  // namespace resources
