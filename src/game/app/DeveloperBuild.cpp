/*
 * Sets the starting value of s_on by whether ARROWFALL_DEVELOPER_BUILD is defined at compile time.
 */
#include "game/app/DeveloperBuild.h"

namespace game {

#ifdef ARROWFALL_DEVELOPER_BUILD
bool DeveloperBuild::s_on = true;
#else
bool DeveloperBuild::s_on = false;
#endif

}  // namespace game
