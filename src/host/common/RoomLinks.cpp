/*
 * Publishes a link factory on the scene for as long as this object lives.
 */
#include "host/common/RoomLinks.h"

namespace host {

// The factory keeps a pointer to `service_`, so that member must stay declared before `factory_`:
// built first, destroyed last.
RoomLinks::RoomLinks(engine::Scene& scene, const RoomLinksRequest& request)
    : scene_(scene),
      factory_({.url = request.url, .inProcess = &service_, .fallBackInProcess = request.fallBackInProcess}) {
  scene_.SetService(&factory_);
}

RoomLinks::~RoomLinks() { scene_.SetService<rooms::client::RoomLinkFactory>(nullptr); }

}  // namespace host
