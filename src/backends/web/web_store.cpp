/*
 * Throttles frame ticks into calls of the page script's persist hook; nothing happens when the
 * page has set up no store object.
 */
#include "backends/web/web_store.h"

#include <emscripten.h>

namespace backends::web {

namespace {
// clang-format off
EM_JS(void, PersistPageStore, (), {
    if (Module.reefbladeStore) Module.reefbladeStore.persist();
});
// clang-format on
}  // namespace

void WebStore::Tick(double nowSeconds) {
    if (nowSeconds - lastPersist < PERSIST_INTERVAL_SECONDS) return;
    lastPersist = nowSeconds;
    Persist();
}

void WebStore::Persist() { PersistPageStore(); }

}  // namespace backends::web
