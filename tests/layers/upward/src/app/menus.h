// The program's menus.
#pragma once
