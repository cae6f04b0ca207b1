/*
 * Passes a view's question of control and its destruction to its registry, if any.
 */
#include "rooms/replica/NetView.h"

#include "rooms/replica/NetObjects.h"

namespace rooms::replica {

bool NetView::IsMine() const { return m_registry && m_registry->IsMine(*this); }

void NetView::OnDestroy() {
  if (m_registry) m_registry->Forget(*this);
}

}  // namespace rooms::replica
