// The one translation unit that holds the stb font and rectangle-packing implementations.
// The packer comes first: without it the font library defines a private stand-in of the same names.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
