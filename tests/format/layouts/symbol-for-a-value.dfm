object Form9: TForm9
  Caption = )
end
