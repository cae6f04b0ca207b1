# Environment shared by ./play, ./check and the tools. Sourced, not run.
# emcc's optimiser needs Debian's acorn module.
acorn_dir="$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn$' || true)"
[[ -n "$acorn_dir" ]] && export NODE_PATH="$(dirname "$acorn_dir")${NODE_PATH:+:$NODE_PATH}"
unset acorn_dir
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/arrowfall-ccache}"
# Paths inside the checkout are hashed relative to it, so two checkouts of the tree share one cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
export CCACHE_NOHASHDIR=1
# A machine without a display (CI, a build server) runs the game offscreen and silent; on a desktop
# ./play keeps its window and its sound. Tests set both for themselves wherever they run.
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
  export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
fi
