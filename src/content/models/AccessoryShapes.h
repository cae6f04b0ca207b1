#pragma once
// The accessory families, one function each, made in the head prop's frame (AccessoryKit.h).
// Each reads its style number and its colours from the part's name.
#include <string_view>

#include "content/models/AccessoryKit.h"

namespace content::models {

// Things that stand on the head or float over it.
AccessoryPieces Antlers(std::string_view name);
AccessoryPieces BunnyEars(std::string_view name);
AccessoryPieces CatEars(std::string_view name);
AccessoryPieces ElfEars(std::string_view name);
AccessoryPieces Crown(std::string_view name);
AccessoryPieces Halo(std::string_view name);

// Things worn around the head.
AccessoryPieces Headband(std::string_view name);
AccessoryPieces Hood(std::string_view name);

// Things on the face.
AccessoryPieces Beard(std::string_view name);
AccessoryPieces FacePiece(std::string_view name);
AccessoryPieces Glasses(std::string_view name);
AccessoryPieces Jaw(std::string_view name);
AccessoryPieces Mask(std::string_view name);

// The medals of honour, hung on the chest: "SpecialMedal (1)" to "(15)".
AccessoryPieces Medal(std::string_view name);

}  // namespace content::models
