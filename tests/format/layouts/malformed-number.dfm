object Form9: TForm9
  ClientWidth = $12G4
end
