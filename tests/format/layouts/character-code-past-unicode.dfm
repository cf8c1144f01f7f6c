object Form9: TForm9
  Caption = #1114112
end
