object Form9: TForm9
  Font.Style = [fsBold, 1]
end
