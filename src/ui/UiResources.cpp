#include "ui/UiResources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the resource's initialiser, which lives in the global namespace.
static void InitUiResourcesOnce() { Q_INIT_RESOURCE(ui); }

namespace terrivox::ui {

void InitUiResources() {
    static const bool done = (InitUiResourcesOnce(), true);
    (void)done;
}

}  // namespace terrivox::ui
