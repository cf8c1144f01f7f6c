object Form9: TForm9
  ClientWidth = 100
  ClientHeight = 20
  Caption = ?
end
