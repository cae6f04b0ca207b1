# Environment shared by ./play, ./check and the tools. Sourced, not run.
# emcc's optimiser needs Debian's acorn module.
acorn_dir="$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn$' || true)"
[[ -n "$acorn_dir" ]] && export NODE_PATH="$(dirname "$acorn_dir")${NODE_PATH:+:$NODE_PATH}"
unset acorn_dir
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/arrowfall-ccache}"
# Tests and headless runs never touch a sound card or an X server unless they ask for one.
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
