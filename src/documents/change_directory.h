#pragma once

void ChangeDirectory();
